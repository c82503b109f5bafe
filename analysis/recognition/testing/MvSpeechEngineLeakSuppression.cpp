// Test programs that run the speech engine: libsphinxbase's JSGF parser
// keeps a few of its tokens for good; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libsphinxbase.so\n";
}
