// What the page's WebAssembly module (the calendar, the month view and the anniversaries) runs
// on in place of the parts of libc++ and the C library that need a system. The module has no
// standard error to write a fault's message to: where libc++ would throw (or finds a broken
// precondition), and where memory runs out, it stops. With these in place of the library's own,
// nothing of its streams is linked in, and the module imports nothing of a system.
#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef __wasm__
[[noreturn]] void std::__libcpp_verbose_abort(const char* /*format*/, ...) { __builtin_trap(); }

void* operator new(std::size_t size) {
    void* block = std::malloc(size);  // NOLINT(*-no-malloc): the allocator under operator new
    if (block == nullptr) __builtin_trap();
    return block;
}

void operator delete(void* block) noexcept { std::free(block); }  // NOLINT(*-no-malloc)
void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);  // NOLINT(*-no-malloc)
}

// libc++'s strings are linked from its library together with its number conversions, which
// bring the C library's streams, and with them the hook that flushes the streams at exit and
// imports the system's files to do it. The module writes to no stream: nothing to flush, and
// nothing imported.
extern "C" void __stdio_exit_needed() {}  // NOLINT(*-reserved-identifier): the C library's hook
#endif
