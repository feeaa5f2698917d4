/// Keeps every library loaded until a test program ends. The graphics driver is otherwise unloaded with its window,
/// and the leak check reports what the driver's own globals held.
extern "C" int dlclose(void* /*library*/) // NOLINT(readability-identifier-naming)
{
    return 0;
}
