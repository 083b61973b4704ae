"""SymPy's times for the explicit orthogonal polynomials, and mpmath's for
one Legendre value.

Prints one line per case, "name milliseconds". Degree 100 is the best of
three runs; degree 1000 is one run (SymPy's Laguerre takes over a minute).
SymPy keeps its cache, as a program calling it repeatedly would. Exits with
status 3 when SymPy is not installed, so that the comparison can skip it.
"""
import sys
import timeit

try:
    import mpmath
    import sympy as sp
except ImportError:
    sys.exit(3)

y = sp.Symbol("y")


def best_ms(work, number, repeat):
    return min(timeit.repeat(work, number=number, repeat=repeat)) / number * 1000


FAMILIES = {
    "Legendre": sp.legendre_poly,
    "Hermite": sp.hermite_poly,
    "Laguerre": sp.laguerre_poly,
    "ChebyshevT": sp.chebyshevt_poly,
    "ChebyshevU": sp.chebyshevu_poly,
}

for name, poly in FAMILIES.items():
    print(f"polynomial-{name}-100", best_ms(lambda: poly(100, y), 5, 3), flush=True)
for name, poly in FAMILIES.items():
    print(f"polynomial-{name}-1000", best_ms(lambda: poly(1000, y), 1, 1), flush=True)
print("evaluate-Legendre-100", min(timeit.repeat(lambda: mpmath.legendre(100, 0.3), number=1000, repeat=3)))
