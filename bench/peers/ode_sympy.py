"""SymPy's time for the seven first-order equations of the ODE comparison.

Prints one line, "registry-seven milliseconds", the best of three runs with
SymPy's cache cleared before each. Exits with status 3 when SymPy is not
installed, so that the comparison can skip it.
"""
import sys
import timeit

try:
    import sympy as sp
    from sympy.core.cache import clear_cache
except ImportError:
    sys.exit(3)

x = sp.symbols("x")
y = sp.Function("y")
rhs = [x * y(x), x + y(x), y(x) * sp.sin(x), -2 * y(x) + sp.exp(x), x * y(x) + x, y(x), sp.cos(x) * y(x) ** 2]


def run():
    clear_cache()
    for f in rhs:
        sp.dsolve(sp.Eq(y(x).diff(x), f), y(x))


print("registry-seven", min(timeit.repeat(run, number=1, repeat=3)) * 1000)
