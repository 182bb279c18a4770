// Placeholder so the library is never empty.
namespace qel {
void appLinked() {}
} // namespace qel
