// A test file whose helpers sit straight in its anonymous namespace: the namespace check of
// the tests fails on it.
namespace kalvo {
namespace {

int helper() { return 1; }

}  // namespace
}  // namespace kalvo
