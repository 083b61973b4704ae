'use strict';
// Comments of the explanation records (see index.js for the form).
module.exports = {
  Step: `One step of an explanation: a title and a description, opaque to scripts beyond copying and comparing.
Explanations hand them out in arrays (\`explainFunction\`, \`linearEquationSteps\`).`,
  'Step.fromStrings': `A step of this title and description, for an explanation a script builds itself.
@param title the step's title
@param description what the step does
@returns the step`,
  'Step#equals': `Whether the two steps hold the same texts and expressions.
@param other the step compared with
@returns true for equal steps`,
  'Step#cloneValue': `A new Step object holding the same texts and expressions.
@returns the copy`,

  StepByStepExplanation: `The ordered steps of an explained computation (simplification, expansion, solving,
integration), opaque to scripts beyond copying and comparing.`,
  'new StepByStepExplanation': `An explanation holding copies of these steps, in this order, as a script
assembles one from \`Step.fromStrings\` to hand on.
@param steps the steps, first to last`,
  'StepByStepExplanation#equals': `Whether the two explanations hold equal steps in the same order.
@param other the explanation compared with
@returns true for equal explanations`,
  'StepByStepExplanation#cloneValue': `A new StepByStepExplanation object holding the same steps.
@returns the copy`,
};
