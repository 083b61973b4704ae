// The module as scripts see it, built over the native addon's callbacks.
//
// A native callback never throws: on failure it returns the addon's failure
// marker with the error in its `error` property, and the functions here
// throw that error. Node runs the addon's finalizers while the garbage
// collector collects, and a collection that started while a native call
// was ending with a pending exception would report that exception as
// uncaught; thrown here, an error is plain JavaScript. The receiver of an
// instance method and the object a constructor fills go to the callback as
// its first argument.
//
// Every function calls its callback with exactly the callback's arguments,
// each followed by its slot number (below), so that a call allocates
// nothing beyond what the callback makes; a function whose result is an
// object of a class makes that object here, with the class's result
// constructor, and passes it after the declared arguments, for the
// callback to wrap its result into: made here, it costs a few
// instructions, where the addon would enter JavaScript again to make it. The
// functions are sloppy-mode functions, shaped as the host shapes native
// ones: own `arguments`, `caller` and `prototype`, the JavaScript name for
// free functions and classes and an empty one for class members; the rest
// of the file is strict. Their length is the number of arguments they
// read (the receiver and the constructed object not counted), which the
// package's declarations state too.

const fs = require('fs');
const path = require('path');

const NO_CONSTRUCTOR = 'Class contains no `constructor`, can not new it!';

// The `code`s of the errors the addon throws: an argument of another kind
// (the four "Expected" codes), another class or out of range
// ("InvalidArg"), and an operation that fails ("GenericFailure").
const ERROR_CODES = Object.freeze(['InvalidArg', 'ObjectExpected', 'StringExpected', 'NumberExpected',
  'BooleanExpected', 'GenericFailure']);

// The errors the addon threw, for isQuorvaneError. A value that a script's
// own getter threw while an argument was read is passed on as it is, and
// is not among them.
const thrown = new WeakSet();
function isQuorvaneError(value) {
  return thrown.has(value);
}

// The slot numbers of objects: the addon returns, for each object whose
// box it attaches here (results made here, constructed objects), the
// number of the box's slot, kept in a private field of the object, and it
// is passed after the object in every call, so that the addon finds the
// box without asking Node-API for the object's native pointer. Objects
// without one (those the addon makes itself, proxies, look-alikes) pass
// undefined, and the addon asks Node-API for the pointer. A class whose
// constructor returns the object it is given adds the field to that
// object: private fields are neither seen by reflection nor copied, and
// never pass through proxies or prototypes.
class Given {
  constructor(object) {
    return object;
  }
}
class Slotted extends Given {
  #slot;
  constructor(object, slot) {
    super(object);
    this.#slot = slot;
  }
  static of(value) {
    return value !== null && typeof value === 'object' && #slot in value ? value.#slot : undefined;
  }
}
const S = Slotted.of;
// The result object `o` after the call that filled it returned `r`: its
// slot number kept, or `r` itself where the addon made another object.
const kept = (o, r) => (typeof r === 'number' ? new Slotted(o, r) : r);

// Functions without a receiver (free functions, static methods), by arity.
const FREE = [
  (f, failed, take) => function () { const r = f(); if (r === failed) throw take(); return r; },
  (f, failed, take) => function (a) { const r = f(a, S(a)); if (r === failed) throw take(); return r; },
  (f, failed, take) => function (a, b) { const r = f(a, S(a), b, S(b)); if (r === failed) throw take(); return r; },
  (f, failed, take) => function (a, b, c) {
    const r = f(a, S(a), b, S(b), c, S(c)); if (r === failed) throw take(); return r;
  },
  (f, failed, take) => function (a, b, c, d) {
    const r = f(a, S(a), b, S(b), c, S(c), d, S(d)); if (r === failed) throw take(); return r;
  },
];

// Instance methods and constructors, by arity counting the receiver.
const BOUND = [
  null,
  (f, failed, take) => function () { const r = f(this, S(this)); if (r === failed) throw take(); return r; },
  (f, failed, take) => function (a) { const r = f(this, S(this), a, S(a)); if (r === failed) throw take(); return r; },
  (f, failed, take) => function (a, b) {
    const r = f(this, S(this), a, S(a), b, S(b)); if (r === failed) throw take(); return r;
  },
  (f, failed, take) => function (a, b, c) {
    const r = f(this, S(this), a, S(a), b, S(b), c, S(c)); if (r === failed) throw take(); return r;
  },
];

// The same with the object made for the result, of the constructor `I`.
const FREE_INTO = [
  (f, failed, take, I) => function () { const o = new I(); const r = f(o); if (r === failed) throw take(); return kept(o, r); },
  (f, failed, take, I) => function (a) {
    const o = new I(); const r = f(a, S(a), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a, b) {
    const o = new I(); const r = f(a, S(a), b, S(b), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a, b, c) {
    const o = new I(); const r = f(a, S(a), b, S(b), c, S(c), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a, b, c, d) {
    const o = new I(); const r = f(a, S(a), b, S(b), c, S(c), d, S(d), o);
    if (r === failed) throw take(); return kept(o, r);
  },
];
const BOUND_INTO = [
  null,
  (f, failed, take, I) => function () {
    const o = new I(); const r = f(this, S(this), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a) {
    const o = new I(); const r = f(this, S(this), a, S(a), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a, b) {
    const o = new I(); const r = f(this, S(this), a, S(a), b, S(b), o); if (r === failed) throw take(); return kept(o, r);
  },
  (f, failed, take, I) => function (a, b, c) {
    const o = new I(); const r = f(this, S(this), a, S(a), b, S(b), c, S(c), o);
    if (r === failed) throw take(); return kept(o, r);
  },
];

// Longer parameter lists are rare, and pass their arguments through, each
// with its slot number, and the object made for the result where `I` is
// given.
const paired = (values) => values.flatMap((v) => [v, S(v)]);
const freeOfAny = (arity) => (f, failed, take, I) => function (...given) {
  const args = paired(Array.from({ length: arity }, (_, i) => given[i]));
  if (I === undefined) {
    const r = f(...args); if (r === failed) throw take(); return r;
  }
  const o = new I(); const r = f(...args, o); if (r === failed) throw take(); return kept(o, r);
};
const boundOfAny = (arity) => (f, failed, take, I) => function (...given) {
  const args = paired([this, ...Array.from({ length: arity - 1 }, (_, i) => given[i])]);
  if (I === undefined) {
    const r = f(...args); if (r === failed) throw take(); return r;
  }
  const o = new I(); const r = f(...args, o); if (r === failed) throw take(); return kept(o, r);
};

// Constructors keep the slot number of the object they filled.
const CONSTRUCT = [
  null,
  (f, failed, take) => function () {
    const r = f(new.target === undefined ? undefined : this); if (r === failed) throw take(); new Slotted(this, r);
  },
  (f, failed, take) => function (a) {
    const r = f(new.target === undefined ? undefined : this, a, S(a)); if (r === failed) throw take();
    new Slotted(this, r);
  },
  (f, failed, take) => function (a, b) {
    const r = f(new.target === undefined ? undefined : this, a, S(a), b, S(b)); if (r === failed) throw take();
    new Slotted(this, r);
  },
];
const withoutConstructor = () => function () { throw new Error(NO_CONSTRUCTOR); };
const constructOfAny = (arity) => (f, failed, take) => function (...given) {
  const target = new.target === undefined ? undefined : this;
  const r = f(target, ...paired(Array.from({ length: arity - 1 }, (_, i) => given[i])));
  if (r === failed) throw take();
  new Slotted(this, r);
};

// The module over the native addon at `nativePath`.
function load(nativePath) {
  'use strict';
  const named = (fn, name, length) => {
    Object.defineProperty(fn, 'name', { value: name });
    Object.defineProperty(fn, 'length', { value: length });
    return fn;
  };
  const native = require(nativePath);
  if (native.error !== undefined) throw native.error;
  const failed = native.failure;
  const take = () => {
    const error = failed.error;
    failed.error = undefined;
    if (error instanceof Error && ERROR_CODES.includes(error.code)) thrown.add(error);
    return error;
  };
  const { functions, classes } = native;
  // The constructors of results, by class name: a plain function per class
  // with the class's prototype, which runs no native code. The addon takes
  // them too, for the results it makes itself (those inside arrays and
  // records).
  const instances = new Map();
  for (const [name, wrapping] of classes) {
    const instance = function () {};
    instance.prototype = wrapping.prototype;
    instances.set(name, instance);
  }
  if (native.instanceConstructors([...instances].flat()) === failed) throw take();
  const make = (table, into, ofAny, f, arity, resultClass = null) => {
    const I = resultClass === null ? undefined : instances.get(resultClass);
    return ((I === undefined ? table : into)[arity] || ofAny(arity))(f, failed, take, I);
  };

  const out = {};
  for (let i = 0; i < functions.length; i += 4) {
    const arity = functions[i + 2];
    out[functions[i]] = named(make(FREE, FREE_INTO, freeOfAny, functions[i + 1], arity, functions[i + 3]),
      functions[i], arity);
  }
  for (const [name, wrapping, construct, arity, members] of classes) {
    const cls = construct === null ? withoutConstructor() : make(CONSTRUCT, CONSTRUCT, constructOfAny, construct, arity);
    named(cls, name, construct === null ? 0 : arity - 1);
    cls.prototype = wrapping.prototype;
    Object.defineProperty(wrapping.prototype, 'constructor', { value: cls });
    for (let i = 0; i < members.length; i += 5) {
      const [member, f, isStatic, memberArity, resultClass] = members.slice(i, i + 5);
      const fn = isStatic
        ? named(make(FREE, FREE_INTO, freeOfAny, f, memberArity, resultClass), '', memberArity)
        : named(make(BOUND, BOUND_INTO, boundOfAny, f, memberArity, resultClass), '', memberArity - 1);
      Object.defineProperty(isStatic ? cls : cls.prototype, member, {
        value: fn, writable: !isStatic, enumerable: !isStatic, configurable: !isStatic,
      });
    }
    out[name] = cls;
  }
  out.isQuorvaneError = isQuorvaneError;
  return out;
}

// Where the package at `root` keeps its prebuilt addon for this platform,
// in the layout of the prebuild convention (one Node-API module serves
// every Node.js; it is linked against glibc), or null where none is made.
function prebuiltPath(root) {
  if (process.platform !== 'linux' || process.arch !== 'x64') return null;
  return path.join(root, 'prebuilds', 'linux-x64', 'quorvane.napi.glibc.node');
}

// The module of the package at `root`: over its prebuilt addon where that
// loads here, else over the addon built from source into build/.
function loadPackage(root) {
  const candidates = [prebuiltPath(root), path.join(root, 'build', 'quorvane_node.node')];
  const failures = [];
  for (const file of candidates.filter((f) => f !== null && fs.existsSync(f))) {
    try {
      require(file);
    } catch (err) {
      failures.push(`${path.relative(root, file)} does not load: ${err.message}`);
      continue;
    }
    return load(file);
  }
  const why = failures.length ? failures.join('; ')
    : `no prebuilt addon for ${process.platform}-${process.arch} and no build in build/`;
  throw new Error(`Quorvane's native addon could not be loaded (${why}). Build it from source with ` +
    '`npm rebuild quorvane --foreground-scripts`; the README\'s Set-up says what a source build needs.');
}

module.exports = { ERROR_CODES, load, loadPackage, prebuiltPath };
