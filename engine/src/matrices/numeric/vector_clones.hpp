#pragma once
// Marks a function whose loops gain from wider vector registers: optimized
// builds give it a second copy built for AVX2, which the loader picks when
// the processor has it. AVX2 brings no fused multiply-add, so both copies
// round every operation alike and give the same bits. Sanitizer builds keep
// one copy: the loader's choice runs before their runtimes start, which
// ThreadSanitizer does not survive.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__) && \
    !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define QUORVANE_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QUORVANE_AVX2_CLONES
#endif
