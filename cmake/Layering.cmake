# add_layering_refusal_test(<name> <tree> <expected>)
#
# A test that runs scripts/check-layers on <tree>, a small tree of sources
# with wrong includes, and passes when the check's report holds <expected>
# (a regular expression): the check must refuse what it is meant to.
function(add_layering_refusal_test name tree expected)
  add_test(NAME ${name} COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers ${tree})
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endfunction()
