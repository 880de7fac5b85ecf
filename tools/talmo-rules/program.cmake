# The engine's program: every rule file of the stages, compiled by talmo-rules into one C++ file
# of constants. Files named *.native.cpp hold relations written in C++: they go into the library
# instead. Cross builds pass TALMO_PROGRAM and never build the rules.
if(TALMO_PROGRAM)
  set(TALMO_PROGRAM_SOURCE ${TALMO_PROGRAM})
else()
  set(rule_sources)
  foreach(dir engine/api/rules lexical parser generation)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "\\.native\\.cpp$")
    list(APPEND rule_sources ${found})
  endforeach()
  talmo_program(talmo-rules ${CMAKE_BINARY_DIR}/program/program.cpp talmo::generated_program WHOLE
                SOURCES ${rule_sources} ${PROJECT_SOURCE_DIR}/tools/talmo-rules/main.cpp)
  set_target_properties(talmo-rules PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_custom_target(talmo_program DEPENDS ${CMAKE_BINARY_DIR}/program/program.cpp)
  set(TALMO_PROGRAM_SOURCE ${CMAKE_BINARY_DIR}/program/program.cpp)
endif()

# The relations written in C++ that the stages' rules call.
set(native_sources)
foreach(dir lexical parser generation)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.native.cpp)
  list(APPEND native_sources ${found})
endforeach()
