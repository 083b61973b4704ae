'use strict';
// Comments of Symbol and its type records (see index.js for the form).
module.exports = {
  Symbol: `A named variable with its kind: a scalar, whose products may be reordered, or a matrix, operator or
quaternion, whose products keep their order. Two symbols are the same when name and kind agree. Pass
symbols to the members that take a variable (\`derivative\`, \`solve\`, \`limit\`, …); \`parse\` makes
scalar symbols.`,
  'new Symbol': `A scalar symbol of this name; any text is taken as it is, the empty text included.
@param name the name`,
  'Symbol.scalar': `A scalar symbol of this name, as \`new Symbol(name)\` makes: products of it commute.
@param name the name
@returns the scalar symbol`,
  'Symbol.matrix': `A matrix symbol of this name: products of it keep their order, so A·B and B·A stay apart.
@param name the name
@returns the matrix symbol`,
  'Symbol.operator': `An operator symbol of this name (such as a Hamiltonian): products of it keep their order.
@param name the name
@returns the operator symbol`,
  'Symbol.quaternion': `A quaternion symbol of this name: products of it keep their order.
@param name the name
@returns the quaternion symbol`,
  'Symbol#name': `The name the symbol was made with.
@returns the name`,
  'Symbol#symbolType': `The kind of the symbol (scalar, matrix, operator or quaternion) as a record that
compares with \`equals\`; \`new SymbolType()\` is the scalar kind.
@returns the kind`,
  'Symbol#commutativity': `Whether products of the symbol may be reordered, as a record whose \`canSort\`
answers: true for a scalar, false for the matrix, operator and quaternion kinds.
@returns the commutativity record`,
  'Symbol#equals': `Whether the two symbols have the same name and the same kind (a scalar x differs from the
matrix x).
@param other the symbol compared with
@returns true for the same symbol`,
  'Symbol#cloneValue': `A new Symbol object of the same name and kind.
@returns the copy`,

  SymbolType: `The kind of a symbol: scalar, matrix, operator or quaternion, compared with \`equals\`.`,
  'new SymbolType': 'The scalar kind, the one `new Symbol(name)` has; the other kinds come from `Symbol#symbolType`.',
  'SymbolType#equals': `Whether the two records name the same kind of symbol.
@param other the kind compared with
@returns true for the same kind`,
  'SymbolType#cloneValue': `A new SymbolType object of the same kind.
@returns the copy`,

  Commutativity: 'Whether products of a symbol or expression may be reordered, from `Symbol#commutativity`.',
  'Commutativity#canSort': `Whether factors of this commutativity may be put in canonical order: true for
scalars, false for matrices, operators and quaternions.
@returns true when the factors commute`,
  'Commutativity#equals': `Whether the two records say the same about reordering.
@param other the record compared with
@returns true for the same commutativity`,
  'Commutativity#cloneValue': `A new Commutativity object that says the same.
@returns the copy`,
};
