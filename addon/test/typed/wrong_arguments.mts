// Calls the declarations must refuse: each line marked `refused` has to
// fail to compile, so that the declared types are not `any`.
import { Expression, Matrix, ODEExamples, SimpleContext, Symbol, groebnerBasis, parse } from 'quorvane';

const e: Expression = parse('x^2');
e.derivative('x'); // refused: a string where a Symbol is expected
Expression.integer('2'); // refused: a string where a number is expected
new Symbol(1); // refused: a number where a string is expected
e.simplify(1); // refused: too many arguments
const text: number = e.format(); // refused: the result is a string
new Expression(); // refused: Expression has no constructor
e.asPow()[0]; // refused: the result may be null
e.toWolframWithDepth(new SimpleContext(), 0); // refused: a class of the same members is another class
groebnerBasis([parse('x^2 - y')], ['x', 'y'], 'grvlex'); // refused: a misspelt monomial order
groebnerBasis([parse('x^2 - y')], ['x', 'y'], 'LEX'); // refused: the orders are lower-case words
Matrix.fromRows([[1, true]]); // refused: an element is an Expression, a number or a string
Matrix.fromRows([1, 2]); // refused: rows are arrays
ODEExamples.getExample('separable'); // refused: no example of that name
