// Under AddressSanitizer: Qt WebEngine's browser engine frees some of its own
// objects with the sized delete of another type when the map page closes.
// Those reports are about the engine's code, not this program's, so the
// test program that hosts the map page does not check sized deletes; every
// other check stays on.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}
