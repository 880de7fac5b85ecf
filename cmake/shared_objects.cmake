# Rule files and C++ relations compiled once for every program that uses them.
#
# The engine's generator, the test programs' generators and the test programs themselves name
# the same rule files and *.native.cpp files again and again. Each is compiled here, once, into
# one of two object libraries, and talmo_share_objects() later puts the object in place of the
# source in every target that names it: each target still links exactly the files it names.
# Both are left out of `all` and built for the targets that use them, so a cross build of the
# library alone compiles the C++ relations and no rule file.

set(talmo_rule_dirs engine/api/rules lexical parser generation)
set(talmo_native_dirs lexical parser generation)

set(talmo_shared_rule_sources)
foreach(dir ${talmo_rule_dirs})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER found EXCLUDE REGEX "\\.native\\.cpp$")
  list(APPEND talmo_shared_rule_sources ${found})
endforeach()
set(talmo_shared_native_sources ${PROJECT_SOURCE_DIR}/engine/api/term_files.native.cpp)
foreach(dir ${talmo_native_dirs})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.native.cpp)
  list(APPEND talmo_shared_native_sources ${found})
endforeach()

# Rule files run once, at build time, so they are compiled without optimisation. They need the
# notation's headers only, which lie under the project's include directory: so they compile
# without waiting for any library to be built. Those headers are most of what each file costs to
# compile, so they are read once, into a precompiled header.
add_library(talmo_rule_objects OBJECT EXCLUDE_FROM_ALL ${talmo_shared_rule_sources})
target_compile_options(talmo_rule_objects PRIVATE -O0)
target_precompile_headers(talmo_rule_objects PRIVATE ${PROJECT_SOURCE_DIR}/engine/notation/notation.h)

# The C++ relations are compiled as the engine is, with the machine's definitions.
add_library(talmo_native_objects OBJECT EXCLUDE_FROM_ALL ${talmo_shared_native_sources})
target_link_libraries(talmo_native_objects PRIVATE talmo_machine talmo_term_file)

# talmo_share_objects(DIRECTORY): in every target defined in DIRECTORY or below, a source that
# one of the two libraries compiles is replaced by its object. The objects of a target are picked
# out of each library's by a few patterns, each naming up to 40 of them: a pattern for every
# object made generating the build files take several seconds.
set(talmo_patterns_per_filter 40)

function(talmo_share_objects directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    if(target STREQUAL "talmo_rule_objects" OR target STREQUAL "talmo_native_objects")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(kept)
    set(patterns_talmo_rule_objects)
    set(patterns_talmo_native_objects)
    foreach(source ${sources})
      set(library)
      if(source IN_LIST talmo_shared_rule_sources)
        set(library talmo_rule_objects)
      elseif(source IN_LIST talmo_shared_native_sources)
        set(library talmo_native_objects)
      endif()
      if(library)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${relative}${CMAKE_CXX_OUTPUT_EXTENSION}")
        list(APPEND patterns_${library} "${pattern}")
      else()
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(shared_from)
    foreach(library talmo_rule_objects talmo_native_objects)
      list(LENGTH patterns_${library} count)
      if(count EQUAL 0)
        continue()
      endif()
      list(APPEND shared_from ${library})
      foreach(first RANGE 0 ${count} ${talmo_patterns_per_filter})
        if(first EQUAL count)
          break()
        endif()
        list(SUBLIST patterns_${library} ${first} ${talmo_patterns_per_filter} chunk)
        list(JOIN chunk "|" alternatives)
        list(APPEND kept "$<FILTER:$<TARGET_OBJECTS:${library}>,INCLUDE,/${library}\\.dir/(${alternatives})$>")
      endforeach()
    endforeach()
    if(shared_from)
      set_property(TARGET ${target} PROPERTY SOURCES ${kept})
      add_dependencies(${target} ${shared_from})
    endif()
  endforeach()
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    talmo_share_objects(${child})
  endforeach()
endfunction()
