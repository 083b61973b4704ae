"""SymPy's times for the integration comparison.

Takes "name=integrand" arguments (integrands in x, ^ for powers) and prints
one line per case, "name milliseconds", the best of three runs with SymPy's
cache cleared before each call. Exits with status 3 when SymPy is not
installed, so that the comparison can skip it.
"""
import sys
import time

try:
    import sympy as sp
    from sympy.core.cache import clear_cache
except ImportError:
    sys.exit(3)

x = sp.Symbol("x")
for case in sys.argv[1:]:
    name, text = case.split("=", 1)
    integrand = sp.sympify(text.replace("^", "**"), locals={"x": x})
    best = float("inf")
    for _ in range(3):
        clear_cache()
        start = time.perf_counter()
        sp.integrate(integrand, x)
        best = min(best, time.perf_counter() - start)
    print(name, best * 1000, flush=True)
