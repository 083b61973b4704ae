'use strict';
// Explanation objects across the binding: building a StepByStepExplanation
// from an array of n Step objects, copying it and comparing two copies, at
// two sizes (linear: the time doubles with n). No peer library returns
// prose explanations, so there is nothing to compare against.
const q = require('../..');

function median(run, repeats = 15) {
  const times = [];
  for (let i = 0; i < repeats; i++) {
    const start = process.hrtime.bigint();
    run();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

for (const n of [1000, 2000]) {
  const steps = Array.from({ length: n }, (_, i) => q.Step.fromStrings(`Step ${i}`, `Description of step ${i}`));
  const explanation = new q.StepByStepExplanation(steps);
  const copy = explanation.cloneValue();
  const build = median(() => new q.StepByStepExplanation(steps));
  const clone = median(() => explanation.cloneValue());
  const equals = median(() => explanation.equals(copy));
  const list = median(() => steps.map((s) => s.cloneValue()));
  console.log(`${n} steps: construct ${build.toFixed(3)} ms, cloneValue ${clone.toFixed(3)} ms, ` +
    `equals ${equals.toFixed(3)} ms, ${n} Step objects ${list.toFixed(3)} ms`);
}
