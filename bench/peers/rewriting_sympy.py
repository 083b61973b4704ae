"""SymPy's times for the inputs of the rewriting comparison.

Prints one line per case, "name milliseconds", the best of three runs with
SymPy's cache cleared before each call. Exits with status 3 when SymPy is
not installed, so that the comparison can skip it.
"""
import sys
import timeit

try:
    import sympy as sp
    from sympy.core.cache import clear_cache
except ImportError:
    sys.exit(3)

x, y, z = sp.symbols("x y z")


def best_ms(work, number):
    def run():
        clear_cache()
        work()

    run()
    return min(timeit.repeat(run, number=number, repeat=3)) / number * 1000


vs = sp.symbols("v1:101")
common = sp.Add(*[6 * k * x * y * v for k, v in zip(range(1, 101), vs)])
ys = sp.symbols("y0:8")
monomials = [x ** (i % 7 + 1) * ys[i // 7] for i in range(50)]
terms = [sp.Mul(k % 13 - 6, monomials[k % 50], evaluate=False) for k in range(1000)]

print("expand-four-term-power", best_ms(lambda: sp.expand((x + y + z + 1) ** 10), 5))
print("expand-product-of-powers", best_ms(lambda: sp.expand((x + 1) ** 10 * (y + 1) ** 10), 5))
print("factor-common-factor", best_ms(lambda: sp.factor_terms(common), 5))
print("collect-terms", best_ms(lambda: sp.Add(*terms), 3))
