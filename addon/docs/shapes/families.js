'use strict';
// The comments shared by classes of one shape: the per-family function
// intelligence, the simplification strategies, the orthogonal polynomial
// families and the separation-of-variables PDE solvers.

// A family of the function intelligence: its property records by name and
// a membership test.
function intelligence(name, family, examples, { listing = 'getProperties', membership = 'hasFunction' } = {}) {
  return {
    [name]: `The function intelligence of the ${family}: a private copy of their property records, listed and
searched by exact name (${examples}).`,
    [`new ${name}`]: `The ${family}' property records, built afresh for this object.`,
    [`${name}#${listing}`]: `The property record of each function of the ${family}${listing === 'getProperties'
      ? ', by name' : ''}.
@returns the records`,
    [`${name}#${membership}`]: `Whether a function of this exact name belongs to the ${family} (case counts).
@param name the function's name
@returns true for a function of the family`,
  };
}

// A simplification strategy of the registry, named after its function.
function strategy(name, fn) {
  return {
    [name]: `The simplification strategy the registry holds for ${fn}; no member hands one out, and scripts
read only its name.`,
    [`${name}#name`]: `The name of the function the strategy simplifies, "${fn}".
@returns the function's name`,
  };
}

// An orthogonal polynomial family: values, explicit polynomials and the
// recurrence.
function orthogonal(name, family) {
  return {
    [name]: `The ${family}: values in doubles by the three-term recurrence, explicit polynomials, and the
recurrence's coefficients.`,
    [`${name}.evaluate`]: `The value of the degree-n polynomial of the ${family} at x, by the recurrence in doubles.
@param n the degree, 0 to 10,000,000
@param x the point
@returns the value
@throws InvalidArg for a degree outside 0 to 10,000,000`,
    [`${name}.polynomial`]: `The degree-n polynomial of the ${family} multiplied out in the variable.
@param n the degree, 0 to 1,000
@param variable the variable
@returns the polynomial
@throws InvalidArg for a degree outside 0 to 1,000`,
    [`${name}.recurrenceCoefficients`]: `The coefficients [a, b, c] of the recurrence step from degree n of the
${family}, p(n+1) = (a·x + b)·p(n) − c·p(n−1).
@param n the degree
@returns [a, b, c]
@throws InvalidArg for a negative or non-whole degree`,
  };
}

// A separation-of-variables PDE solver of one model problem.
function separation(name, equation, description) {
  return {
    [name]: `The solver of the ${equation} by separation of variables into a Fourier series; it answers only its
model problem, up to a constant factor.`,
    [`new ${name}`]: 'The solver with its default number of series terms.',
    [`${name}.withMaxTerms`]: `The solver keeping this many terms of the series.
@param maxTerms the number of terms
@returns the solver`,
    [`${name}#canSolve`]: `Whether the solver takes equations of this type (the type of its model problem).
@param pdeType the type, as \`classifyPde\` gives it
@returns true for the solver's own type`,
    [`${name}#name`]: `The solver's display name, "${name.replace(/([a-z])([A-Z])/g, '$1 $2')}".
@returns the name`,
    [`${name}#description`]: `What the solver solves and how: "${description}".
@returns the description`,
    [`${name}#priority`]: `The solver's rank in the registry; a higher one is tried first (100 for each model
solver).
@returns the priority`,
  };
}

module.exports = { intelligence, orthogonal, separation, strategy };
