// Placeholder so the library is never empty.
namespace qel { void texttoolsLinked() {} }
