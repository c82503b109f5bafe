// A library in the layout plug-in's place that lacks its entry.

extern "C" __attribute__((visibility("default"))) int MvSomethingElse()
{
    return 1;
}
