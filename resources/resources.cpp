// Keeps the resource library non-empty.
namespace qel { void resourcesLinked() {} }
