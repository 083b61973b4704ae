"""SymPy's times for the Gröbner-basis comparison: cyclic-4 and katsura-4,
each in grevlex and lex, and cyclic-5 and katsura-5 in grevlex.

Prints one line per case, "name milliseconds", the best over SymPy's two
methods (buchberger, f5b) of the best of three runs, with SymPy's cache
cleared before each call. Exits with status 3 when SymPy is not installed,
so that the comparison can skip it.
"""
import sys
import timeit

try:
    import sympy as sp
    from sympy.core.cache import clear_cache
except ImportError:
    sys.exit(3)

x, y, z, t = sp.symbols("x y z t")
u = sp.symbols("u0:5")
cyclic4 = [x + y + z + t, x*y + y*z + z*t + t*x, x*y*z + y*z*t + z*t*x + t*x*y, x*y*z*t - 1]
katsura4 = [
    u[0] + 2*u[1] + 2*u[2] + 2*u[3] + 2*u[4] - 1,
    u[0]**2 + 2*u[1]**2 + 2*u[2]**2 + 2*u[3]**2 + 2*u[4]**2 - u[0],
    2*u[0]*u[1] + 2*u[1]*u[2] + 2*u[2]*u[3] + 2*u[3]*u[4] - u[1],
    u[1]**2 + 2*u[0]*u[2] + 2*u[1]*u[3] + 2*u[2]*u[4] - u[2],
    2*u[0]*u[3] + 2*u[1]*u[2] + 2*u[1]*u[4] - u[3],
]


def best_ms(gens, gens_vars, order, number):
    best = float("inf")
    for method in ("buchberger", "f5b"):
        def run():
            clear_cache()
            sp.groebner(gens, *gens_vars, order=order, method=method)

        run()
        best = min(best, min(timeit.repeat(run, number=number, repeat=3)) / number * 1000)
    return best


def cyclic(xs):
    n = len(xs)
    gens = [sum(sp.Mul(*[xs[(s + k) % n] for k in range(d)]) for s in range(n)) for d in range(1, n)]
    return gens + [sp.Mul(*xs) - 1]


def katsura(n):
    v = sp.symbols(f"u0:{n + 1}")
    u = lambda k: v[abs(k)]
    gens = [v[0] + 2 * sum(v[1:]) - 1]
    for m in range(n):
        gens.append(sum(u(l) * u(m - l) for l in range(-n, n + 1) if abs(m - l) <= n) - v[m])
    return gens, v


x5 = sp.symbols("x0:5")
katsura5, u5 = katsura(5)

print("cyclic4-grevlex", best_ms(cyclic4, (x, y, z, t), "grevlex", 5))
print("cyclic4-lex", best_ms(cyclic4, (x, y, z, t), "lex", 5))
print("katsura4-grevlex", best_ms(katsura4, u, "grevlex", 2))
print("katsura4-lex", best_ms(katsura4, u, "lex", 1))
print("cyclic5-grevlex", best_ms(cyclic(x5), x5, "grevlex", 1))
print("katsura5-grevlex", best_ms(katsura5, u5, "grevlex", 1))
