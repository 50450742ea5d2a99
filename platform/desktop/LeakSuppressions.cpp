// Leaks the sanitizer build must not blame on the game: the system's display libraries keep
// their own allocations until the process ends. Never list the game's or the engine's code here.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libX11-xcb.so\n"
           "leak:libxcb.so\n"
           "leak:libXcursor.so\n"
           "leak:libXi.so\n"
           "leak:libXrandr.so\n"
           "leak:libGLX.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGL.so\n"
           "leak:libEGL.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libgallium\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n"
           "leak:libdrm.so\n"
           "leak:libwayland-client.so\n"
           "leak:libdecor\n";
}

#ifdef VORLAK_SANITIZE_BUILD
// The sanitizer build keeps every library loaded until the process ends: a system library that
// SDL unloads at shutdown would leave its leaks with no module name to suppress them by.
extern "C" int dlclose(void*);

extern "C" int dlclose(void*)
{
    return 0;
}
#endif
