# The parser's LALR(1) tables: lalrgen reads the grammar file and writes the
# tables into the build tree. It fails the build on any conflict and when the
# automaton's state count is not the expected one below.
set(QUORVANE_GRAMMAR ${CMAKE_CURRENT_SOURCE_DIR}/src/parser/grammar/expression.grammar)
set(QUORVANE_GRAMMAR_STATES 1095)
set(QUORVANE_GRAMMAR_TABLES ${CMAKE_CURRENT_BINARY_DIR}/generated/parser/grammar_tables.cpp)

file(GLOB LALRGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalrgen/*.cpp)
add_executable(lalrgen ${LALRGEN_SOURCES})

add_custom_command(
  OUTPUT ${QUORVANE_GRAMMAR_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/parser
  COMMAND lalrgen ${QUORVANE_GRAMMAR} ${QUORVANE_GRAMMAR_TABLES} ${QUORVANE_GRAMMAR_STATES}
  DEPENDS lalrgen ${QUORVANE_GRAMMAR}
  COMMENT "Generating the parser tables"
  VERBATIM)
# The tables compile on their own, so that no layer waits for the generator.
add_library(quorvane_grammar_tables OBJECT ${QUORVANE_GRAMMAR_TABLES})
target_include_directories(quorvane_grammar_tables PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${GMP_INCLUDE_DIR})
set_target_properties(quorvane_grammar_tables PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_sources(quorvane_engine PRIVATE $<TARGET_OBJECTS:quorvane_grammar_tables>)

if(QUORVANE_TESTS)
  # The generator computes real LALR(1) lookaheads (a grammar that is LALR(1)
  # but not SLR(1) passes) and rejects conflicts.
  set(LALRGEN_TESTDATA ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalrgen/testdata)
  add_test(NAME lalrgen_lalr_lookaheads
           COMMAND lalrgen ${LALRGEN_TESTDATA}/lalr_not_slr.grammar ${CMAKE_CURRENT_BINARY_DIR}/lalr_not_slr.cpp 10)
  add_test(NAME lalrgen_rejects_conflicts
           COMMAND lalrgen ${LALRGEN_TESTDATA}/ambiguous.grammar ${CMAKE_CURRENT_BINARY_DIR}/ambiguous.cpp 0)
  set_tests_properties(lalrgen_rejects_conflicts PROPERTIES PASS_REGULAR_EXPRESSION "conflict in state")
endif()
