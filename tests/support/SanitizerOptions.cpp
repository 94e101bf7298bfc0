// Kept apart from main() so that a program with a main of its own can link the support library.

#ifdef __SANITIZE_ADDRESS__
// The web engine frees objects through their base type. Freed blocks are held back only up to 32 MB, so that a
// test's bound on memory measures what the application holds rather than the sanitizer's quarantine of freed pictures.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:quarantine_size_mb=32";
}

// These keep their globals to the end, and Qt Network the remains of a request that the process's end cut short.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\nleak:libfontconfig\nleak:libQt6Network\n";
}
#endif
