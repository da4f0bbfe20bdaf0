/*
 * Decides between the accelerated renderer and the window surface by asking ever less direct
 * sources. An explicit choice returns at once, a set SDL hint comes next, and only then is the
 * hardware probed. The probe goes from cheap to specific: the environment, the render nodes, then
 * the video driver, with a question to the X server when that driver is x11.
 */
#include "core/DisplayPathChoice.h"

#include <SDL_syswm.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace pelzo {

namespace {

bool IsOff(std::string_view value) {
    return value == "0" || value == "false" || value == "FALSE" || value == "software";
}

bool AnyRenderNodeOpens() {
    for (int minor = 128; minor < 136; ++minor) {
        const std::string node = "/dev/dri/renderD" + std::to_string(minor);
        // Opening for reading and writing also tests this user's permission, which the mere
        // presence of the node would not show.
        const int fd = open(node.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            close(fd);
            return true;
        }
    }
    return false;
}

// The X server's direct-rendering extensions, asked through the X library
// SDL already loaded (pelzo itself does not link it).
bool XServerRendersDirectly(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    // RTLD_NOLOAD returns a handle only when the library is already in the process, so the probe
    // itself never loads it. The handle still counts as a reference, which dlclose gives back
    // below.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (x11 == nullptr) {
        return false;
    }
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    bool direct = false;
    if (query != nullptr) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        direct = query(info.info.x11.display, "DRI3", &opcode, &event, &error) != 0 ||
                 query(info.info.x11.display, "DRI2", &opcode, &event, &error) != 0;
    }
    dlclose(x11);
    return direct;
}

} // namespace

int HintedRenderer() {
    // An empty hint counts as unset. Any value IsOff does not list, such as "opengl", asks for a
    // renderer.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver != nullptr && *driver) {
        return IsOff(driver) ? 0 : 1;
    }
    if (const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        framebuffer != nullptr && *framebuffer) {
        return IsOff(framebuffer) ? 0 : 1;
    }
    return -1;
}

bool GpuLooksReal(SDL_Window& window) {
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software != nullptr && *software != '\0' && std::strcmp(software, "0") != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !AnyRenderNodeOpens()) {
        return false;
    }
    const std::string_view name = driver;
    if (name == "x11") {
        return XServerRendersDirectly(window);
    }
    return name == "wayland" || name == "kmsdrm";
}

bool ChooseAcceleratedRenderer(RendererChoice choice, SDL_Window& window) {
    switch (choice) {
    case RendererChoice::Gpu:
        return true;
    case RendererChoice::Software:
        return false;
    case RendererChoice::Auto:
        break;
    }
    if (const int hinted = HintedRenderer(); hinted >= 0) {
        return hinted == 1;
    }
    return GpuLooksReal(window);
}

} // namespace pelzo
