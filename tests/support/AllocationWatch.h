#pragma once

// The tests' watch on SDL's allocations, for readers of outside data that
// must never let a few bytes ask for gigabytes.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace pelzo::test {

// Watches SDL's allocations while it lives: keeps the largest request and
// refuses the huge ones, so a picture that asks for gigabytes shows up in
// the test without taking the machine's memory.
class AllocationWatch {
public:
    AllocationWatch() {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, s_free);
        s_largest = 0;
    }
    ~AllocationWatch() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    [[nodiscard]] static std::size_t Largest() { return s_largest; }

private:
    static constexpr std::size_t kRefused = std::size_t{64} << 20;
    static bool Allowed(std::size_t n) {
        s_largest = std::max(s_largest, n);
        return n <= kRefused;
    }
    static void* Malloc(std::size_t n) { return Allowed(n) ? s_malloc(n) : nullptr; }
    static void* Calloc(std::size_t n, std::size_t size) {
        const bool fits = size == 0 || n <= SIZE_MAX / size;
        return fits && Allowed(n * size) ? s_calloc(n, size) : nullptr;
    }
    static void* Realloc(void* p, std::size_t n) { return Allowed(n) ? s_realloc(p, n) : nullptr; }

    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline std::size_t s_largest = 0;
};

} // namespace pelzo::test
