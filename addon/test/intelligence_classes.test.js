'use strict';
// The classes of the function intelligence as a script sees them: which
// can be made with new, their members, and the errors that name their
// binding types.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const clone = ['cloneValue'];
const valueMembers = ['cloneValue', 'equals'];
const family = (listing, membership) => ({ ctor: true, members: [listing, membership] });
const record = { members: clone };
const enumeration = { members: valueMembers };
const strategy = { members: ['name'] };

// Instance members in byte order; static members; whether new works.
const CLASSES = {
  UniversalFunctionRegistry: { ctor: true,
    members: ['getProperties', 'hasIntelligence', 'listAllFunctions', 'registrySize'] },
  FunctionProperties: { members: ['cloneValue', 'family', 'getDerivativeExpression', 'hasAntiderivative', 'hasDerivative',
    'specialValueCount', 'wolframName'] },
  FunctionFamily: enumeration,
  Legendre: { statics: ['evaluate', 'polynomial', 'recurrenceCoefficients'], members: [] },
  Laguerre: { statics: ['evaluate', 'polynomial', 'recurrenceCoefficients'], members: [] },
  Hermite: { statics: ['evaluate', 'polynomial', 'recurrenceCoefficients'], members: [] },
  ChebyshevU: { statics: ['evaluate', 'polynomial', 'recurrenceCoefficients'], members: [] },
  ChebyshevT: { statics: ['evaluate', 'polynomial', 'recurrenceCoefficients'], members: [] },
  EvalContext: { ctor: true, statics: ['numeric', 'symbolic'], members: ['cloneValue', 'withPrecision', 'withSimplify'] },
  AbsoluteValueIntelligence: family('getProperties', 'hasFunction'),
  SqrtIntelligence: family('getProperties', 'hasFunction'),
  TrigonometricIntelligence: family('getProperties', 'hasFunction'),
  ExponentialIntelligence: family('getProperties', 'hasFunction'),
  LogarithmicIntelligence: family('getProperties', 'hasFunction'),
  HyperbolicIntelligence: family('getProperties', 'hasFunction'),
  ElementaryIntelligence: family('getAllProperties', 'isElementaryFunction'),
  LegendreIntelligence: family('getProperties', 'hasFunction'),
  HermiteIntelligence: family('getProperties', 'hasFunction'),
  LaguerreIntelligence: family('getProperties', 'hasFunction'),
  ChebyshevIntelligence: family('getProperties', 'hasFunction'),
  PolynomialIntelligence: family('getAllProperties', 'isPolynomialFunction'),
  NumberTheoryIntelligence: family('getAllProperties', 'hasIntelligence'),
  SpecialIntelligence: { ctor: true, members: ['getAllProperties'] },
  ExtensionRegistry: { ctor: true, members: ['getAllProperties', 'hasFunction', 'registeredFamilies'] },
  AccuracyVerifier: { ctor: true,
    members: ['generateAccuracyReport', 'getVerifiedConstant', 'getVerifiedRelationship', 'verifyAccuracy'] },
  VerifiedConstant: record,
  VerifiedRelationship: record,
  DefaultValidator: { members: ['validatePerformance'] },
  ValidationResult: record,
  ValidationIssue: record,
  ValidationLevel: enumeration,
  ValidationMetrics: record,
  IssueSeverity: enumeration,
  IntelligenceConfig: { ctor: true, members: clone },
  IntelligenceReport: record,
  SimplificationRegistry: { ctor: true, members: ['hasStrategy', 'listFunctions', 'strategyCount'] },
  GenericTrigSimplificationStrategy: { ctor: true, members: ['name'] },
  AbsSimplificationStrategy: strategy,
  CosSimplificationStrategy: strategy,
  ExpSimplificationStrategy: strategy,
  FactorialSimplificationStrategy: strategy,
  GammaSimplificationStrategy: strategy,
  LogarithmSimplificationStrategy: strategy,
  NaturalLogSimplificationStrategy: strategy,
  SinSimplificationStrategy: strategy,
  SqrtSimplificationStrategy: strategy,
  TanSimplificationStrategy: strategy,
  Domain: enumeration,
  Range: record,
  DerivativeRule: record,
  DerivativeRuleType: { members: [] },
  AntiderivativeRule: record,
  AntiderivativeRuleType: { members: [] },
  SpecialValue: record,
  ElementaryProperties: record,
  SpecialProperties: record,
  PolynomialProperties: record,
  UserProperties: record,
  UserProperty: record,
  MathIdentity: record,
  RecurrenceRule: record,
  ThreeTermRecurrence: record,
  RodriguesFormula: record,
  GeneratingFunction: record,
  GeneratingFunctionType: record,
  PolynomialFamily: enumeration,
  PatternKey: enumeration,
  EvaluationStrategy: enumeration,
  EvaluationMethod: enumeration,
  EvaluationResult: record,
  ExtensionError: record,
};

const NO_CONSTRUCTOR = 'Class contains no `constructor`, can not new it!';
const receiverError = (cls) => `Failed to unwrap exclusive reference of \`Js${cls}\` type from napi value`;

test('every class is exported with exactly its members', () => {
  assert.equal(Object.keys(CLASSES).length, 71);
  for (const [cls, shape] of Object.entries(CLASSES)) {
    assert.equal(typeof q[cls], 'function', cls);
    const members = Object.getOwnPropertyNames(q[cls].prototype).filter((n) => n !== 'constructor');
    assert.deepEqual(members, shape.members, cls);
    const statics = Object.getOwnPropertyNames(q[cls]).filter((n) => typeof q[cls][n] === 'function');
    assert.deepEqual(statics.sort(), shape.statics ?? [], cls);
  }
});

test('new works exactly on the classes with a constructor', () => {
  for (const [cls, shape] of Object.entries(CLASSES)) {
    if (shape.ctor) {
      const args = cls === 'GenericTrigSimplificationStrategy' ? ['sin'] : [];
      assert.ok(new q[cls](...args) instanceof q[cls], cls);
    } else {
      assert.throws(() => new q[cls](), (err) => err.message === NO_CONSTRUCTOR && err.code === undefined, cls);
    }
  }
});

test('every member refuses a receiver of another class, naming its own binding type', () => {
  const foreign = new q.IntelligenceConfig();
  for (const [cls, shape] of Object.entries(CLASSES)) {
    for (const member of shape.members) {
      const receivers = cls === 'IntelligenceConfig' ? [{}, new q.SpecialIntelligence()] : [{}, foreign];
      for (const receiver of receivers) {
        throwsWith(() => q[cls].prototype[member].call(receiver, foreign, 1, 2), 'InvalidArg', receiverError(cls));
      }
    }
  }
});

test('equals and the class-typed arguments refuse objects of other classes', () => {
  const sin = new q.UniversalFunctionRegistry().getProperties('sin');
  const elementary = sin.family();
  assert.ok(elementary.equals(elementary.cloneValue(), 'extra'));
  for (const other of [undefined, {}, new q.IntelligenceConfig(), sin]) {
    throwsWith(() => elementary.equals(other), 'InvalidArg', 'Failed to recover `JsFunctionFamily` type from napi value');
  }
  // A foreign receiver is reported before a foreign argument.
  throwsWith(() => q.PolynomialFamily.prototype.equals.call({}, elementary), 'InvalidArg', receiverError('PolynomialFamily'));
  throwsWith(() => sin.getDerivativeExpression(new q.Symbol('x')), 'InvalidArg',
    'Failed to recover `JsExpression` type from napi value');
});
