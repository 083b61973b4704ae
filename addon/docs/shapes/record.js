'use strict';
// The comments of a record class that scripts only copy and compare: the
// class, `cloneValue` and, where the class has it, `equals`, and the
// constructor of one that scripts make without arguments.
function record(name, description, { equals = true, clone = true, made = null } = {}) {
  const out = { [name]: description };
  if (clone) {
    out[`${name}#cloneValue`] = `A new ${name} object holding an equal value, apart from this object.
@returns the copy`;
  }
  if (equals) {
    out[`${name}#equals`] = `Whether the two ${name} values hold the same fields, compared exactly (expressions
as trees, numbers bit for bit).
@param other the value compared with
@returns true for equal values`;
  }
  if (made) out[`new ${name}`] = made;
  return out;
}

module.exports = { record };
