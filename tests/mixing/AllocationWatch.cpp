#include "tests/mixing/AllocationWatch.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORBITUNE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORBITUNE_SANITIZED 1
#endif
#endif

namespace {

// One thread at a time is watched. Named by its handle, since what is counted may come before its own storage exists.
std::atomic<pthread_t> g_watched{};
std::atomic<bool> g_watching{false};
std::atomic<std::size_t> g_count{0};

void counted() {
    if (g_watching.load(std::memory_order_acquire) && pthread_equal(g_watched.load(), pthread_self()))
        g_count.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#ifdef ORBITUNE_SANITIZED

// The sanitizers own malloc, but tell a hook of every block. Declared here, since not every compiler ships the header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {

const int kHooked = __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { counted(); },
                                                              [](const volatile void*) {});

}  // namespace

#else

// Without a sanitizer these stand in for the C library's own, which they call; operator new comes through here.
extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);

void* malloc(std::size_t bytes) {
    counted();
    return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) {
    counted();
    return __libc_calloc(count, bytes);
}

void* realloc(void* block, std::size_t bytes) {
    counted();
    return __libc_realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t bytes) {
    counted();
    return __libc_memalign(alignment, bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) { return memalign(alignment, bytes); }

int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) {
    *block = memalign(alignment, bytes);
    return *block ? 0 : ENOMEM;
}
}

#endif

namespace orbit::test {

AllocationWatch::AllocationWatch() {
    g_count = 0;
    g_watched = pthread_self();
    g_watching = true;
}

AllocationWatch::~AllocationWatch() { g_watching = false; }

std::size_t AllocationWatch::count() const { return g_count.load(); }

}  // namespace orbit::test
