/*
 * Declares the wrapper types for the extension registry, the accuracy verifier, and the validation
 * and intelligence records. Each is a value wrapper, so the records and the classes that work with
 * them are handled alike: all name a native quorvane type behind their objects. The header only
 * declares these pairings and attaches no members to them.
 */
#pragma once
// The wrappers of the extension registry, the accuracy verifier with its
// records, and the validation, configuration and report records of the
// function intelligence.
#include "conversions/function_property_wrappers.hpp"
#include "functions/accuracy/accuracy_verifier.hpp"
#include "functions/accuracy/verified_records.hpp"
#include "functions/extensibility/extension_registry.hpp"
#include "functions/extensibility/intelligence_config.hpp"
#include "functions/extensibility/intelligence_report.hpp"
#include "functions/extensibility/validation.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The last string is the JavaScript name with an underscore before each inner capital, as in
// ExtensionRegistry and extension_registry. No name in this list has a run of capitals, so every
// word stays whole. Keep both strings in step with each other when a class is renamed.
QUORVANE_VALUE_WRAPPER(JsExtensionRegistry, quorvane::ExtensionRegistry, "ExtensionRegistry", "extension_registry")
QUORVANE_VALUE_WRAPPER(JsAccuracyVerifier, quorvane::AccuracyVerifier, "AccuracyVerifier", "accuracy_verifier")
QUORVANE_VALUE_WRAPPER(JsVerifiedConstant, quorvane::VerifiedConstant, "VerifiedConstant", "verified_constant")
QUORVANE_VALUE_WRAPPER(JsVerifiedRelationship, quorvane::VerifiedRelationship, "VerifiedRelationship",
                       "verified_relationship")

QUORVANE_VALUE_WRAPPER(JsDefaultValidator, quorvane::DefaultValidator, "DefaultValidator", "default_validator")
QUORVANE_VALUE_WRAPPER(JsValidationResult, quorvane::ValidationResult, "ValidationResult", "validation_result")
QUORVANE_VALUE_WRAPPER(JsValidationIssue, quorvane::ValidationIssue, "ValidationIssue", "validation_issue")
QUORVANE_VALUE_WRAPPER(JsValidationLevel, quorvane::ValidationLevel, "ValidationLevel", "validation_level")
QUORVANE_VALUE_WRAPPER(JsValidationMetrics, quorvane::ValidationMetrics, "ValidationMetrics", "validation_metrics")
QUORVANE_VALUE_WRAPPER(JsIssueSeverity, quorvane::IssueSeverity, "IssueSeverity", "issue_severity")
QUORVANE_VALUE_WRAPPER(JsIntelligenceConfig, quorvane::IntelligenceConfig, "IntelligenceConfig", "intelligence_config")
QUORVANE_VALUE_WRAPPER(JsIntelligenceReport, quorvane::IntelligenceReport, "IntelligenceReport", "intelligence_report")

}  // namespace quorvane_node
