// Lets the prebuilt addon, linked on a machine with a newer glibc, load on
// glibc 2.28 (the oldest that Node.js's own Linux builds need). Each
// function below stands in for a glibc interface newer than 2.28 that the
// engine, GMP, MPFR or the statically linked C++ runtime use:
// - those 2.28 had under an older version are called at that version: the
//   link sends every call of `name` to __wrap_name (`-Wl,--wrap=name`, the
//   list QUORVANE_OLD_GLIBC_WRAPS of addon/CMakeLists.txt);
// - those 2.28 lacked are defined here, hidden, so that the module's own
//   calls bind to them.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define HIDDEN __attribute__((visibility("hidden")))

// `name` at `version`: __wrap_name calls name@version.
#define AT_VERSION(ret, name, version, params, args)        \
  ret name##_at_old_version params;                          \
  __asm__(".symver " #name "_at_old_version, " #name "@" version); \
  HIDDEN ret __wrap_##name params { return name##_at_old_version args; }

// The math functions that set errno as before 2.29.
AT_VERSION(double, exp, "GLIBC_2.2.5", (double x), (x))
AT_VERSION(double, log, "GLIBC_2.2.5", (double x), (x))
AT_VERSION(double, pow, "GLIBC_2.2.5", (double x, double y), (x, y))
AT_VERSION(double, exp2, "GLIBC_2.2.5", (double x), (x))
AT_VERSION(double, log2, "GLIBC_2.2.5", (double x), (x))

// The threads of libpthread, which 2.34 moved into libc under a new
// version; the old version is found in libpthread on older systems.
AT_VERSION(int, pthread_create, "GLIBC_2.2.5",
           (pthread_t * thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg),
           (thread, attr, start, arg))
AT_VERSION(int, pthread_join, "GLIBC_2.2.5", (pthread_t thread, void** result), (thread, result))
AT_VERSION(int, pthread_detach, "GLIBC_2.2.5", (pthread_t thread), (thread))
AT_VERSION(int, pthread_once, "GLIBC_2.2.5", (pthread_once_t * once, void (*init)(void)), (once, init))
AT_VERSION(int, pthread_key_create, "GLIBC_2.2.5", (pthread_key_t * key, void (*destroy)(void*)), (key, destroy))
AT_VERSION(int, __pthread_key_create, "GLIBC_2.2.5", (pthread_key_t * key, void (*destroy)(void*)), (key, destroy))
AT_VERSION(int, pthread_key_delete, "GLIBC_2.2.5", (pthread_key_t key), (key))
AT_VERSION(void*, pthread_getspecific, "GLIBC_2.2.5", (pthread_key_t key), (key))
AT_VERSION(int, pthread_setspecific, "GLIBC_2.2.5", (pthread_key_t key, const void* value), (key, value))
AT_VERSION(int, pthread_rwlock_rdlock, "GLIBC_2.2.5", (pthread_rwlock_t * lock), (lock))
AT_VERSION(int, pthread_rwlock_wrlock, "GLIBC_2.2.5", (pthread_rwlock_t * lock), (lock))
AT_VERSION(int, pthread_rwlock_unlock, "GLIBC_2.2.5", (pthread_rwlock_t * lock), (lock))
AT_VERSION(int, pthread_attr_setstacksize, "GLIBC_2.2.5", (pthread_attr_t * attr, size_t size), (attr, size))
AT_VERSION(int, pthread_attr_getstack, "GLIBC_2.2.5", (const pthread_attr_t* attr, void** stack, size_t* size),
           (attr, stack, size))
AT_VERSION(int, pthread_attr_getguardsize, "GLIBC_2.2.5", (const pthread_attr_t* attr, size_t* size), (attr, size))
AT_VERSION(int, pthread_getattr_np, "GLIBC_2.2.5", (pthread_t thread, pthread_attr_t* attr), (thread, attr))

// The dynamic loader's interface, in libdl before 2.34.
AT_VERSION(void*, dlopen, "GLIBC_2.2.5", (const char* file, int mode), (file, mode))
AT_VERSION(void*, dlsym, "GLIBC_2.2.5", (void* handle, const char* name), (handle, name))

// A wait on a condition until a time of the given clock (2.30), as a wait
// until the same moment of the real-time clock: the C++ runtime waits again
// while its own clock has not reached the time.
HIDDEN int __wrap_pthread_cond_clockwait(pthread_cond_t* cond, pthread_mutex_t* mutex, clockid_t clock,
                                         const struct timespec* until) {
  if (clock == CLOCK_REALTIME) return pthread_cond_timedwait(cond, mutex, until);
  struct timespec now;
  struct timespec real_now;
  clock_gettime(clock, &now);
  clock_gettime(CLOCK_REALTIME, &real_now);
  const long long left = (until->tv_sec - now.tv_sec) * 1000000000LL + (until->tv_nsec - now.tv_nsec);
  const long long real_until = real_now.tv_sec * 1000000000LL + real_now.tv_nsec + (left > 0 ? left : 0);
  const struct timespec deadline = {(time_t)(real_until / 1000000000LL), (long)(real_until % 1000000000LL)};
  return pthread_cond_timedwait(cond, mutex, &deadline);
}

// stat and its kin became functions of their own in 2.33; before, the
// headers called __xstat and its kin with the structure's version (1).
int __xstat(int version, const char* path, struct stat* info);
int __lxstat(int version, const char* path, struct stat* info);
int __fxstat(int version, int fd, struct stat* info);
int __fxstatat(int version, int dirfd, const char* path, struct stat* info, int flags);
HIDDEN int __wrap_stat(const char* path, struct stat* info) { return __xstat(1, path, info); }
HIDDEN int __wrap_lstat(const char* path, struct stat* info) { return __lxstat(1, path, info); }
HIDDEN int __wrap_fstat(int fd, struct stat* info) { return __fxstat(1, fd, info); }
HIDDEN int __wrap_fstatat(int dirfd, const char* path, struct stat* info, int flags) {
  return __fxstatat(1, dirfd, path, info, flags);
}

// Whether the process has one thread only (2.32): never assumed, so the
// C++ runtime always takes its atomic paths.
HIDDEN char __libc_single_threaded = 0;

// Random words for std::random_device (2.36), from the kernel.
HIDDEN uint32_t arc4random(void) {
  uint32_t value;
  for (;;) {
    const ssize_t n = getrandom(&value, sizeof value, 0);
    if (n == (ssize_t)sizeof value) return value;
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  // A kernel without getrandom (before Linux 3.17): the device instead.
  const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const ssize_t n = read(fd, &value, sizeof value);
    close(fd);
    if (n == (ssize_t)sizeof value) return value;
  }
  return (uint32_t)(uintptr_t)&value ^ (uint32_t)getpid();
}

// The unwinder of the C++ runtime finds the unwind tables of an address
// through _dl_find_object (2.35); the same from the program headers of the
// loaded objects.
struct found_object {
  uintptr_t pc;
  struct dl_find_object* result;
  int found;
};

static int find_in_object(struct dl_phdr_info* info, size_t size, void* data) {
  (void)size;
  struct found_object* wanted = data;
  const ElfW(Phdr)* eh_frame = NULL;
  uintptr_t start = UINTPTR_MAX;
  uintptr_t end = 0;
  int holds = 0;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)* header = &info->dlpi_phdr[i];
    if (header->p_type == PT_GNU_EH_FRAME) eh_frame = header;
    if (header->p_type != PT_LOAD) continue;
    const uintptr_t first = info->dlpi_addr + header->p_vaddr;
    const uintptr_t last = first + header->p_memsz;
    if (first < start) start = first;
    if (last > end) end = last;
    if (wanted->pc >= first && wanted->pc < last) holds = 1;
  }
  if (!holds) return 0;
  memset(wanted->result, 0, sizeof *wanted->result);
  wanted->result->dlfo_map_start = (void*)start;
  wanted->result->dlfo_map_end = (void*)end;
  wanted->result->dlfo_eh_frame = eh_frame ? (void*)(info->dlpi_addr + eh_frame->p_vaddr) : NULL;
  wanted->found = 1;
  return 1;
}

HIDDEN int _dl_find_object(void* pc, struct dl_find_object* result) {
  struct found_object wanted = {(uintptr_t)pc, result, 0};
  dl_iterate_phdr(find_in_object, &wanted);
  return wanted.found ? 0 : -1;
}
