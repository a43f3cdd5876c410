# A room is one folder and one target. It sees the rooms that it USES, and theirs, and no others;
# what it LINKS stays its own business.
#
#   orbitune_room(repository USES core LINKS PkgConfig::crypto)
function(orbitune_room name)
    cmake_parse_arguments(ROOM "" "" "USES;LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_LINKS})
    set_property(GLOBAL APPEND PROPERTY ORBITUNE_ROOMS ${name})
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(orbitune_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The test program `<name>_tests`, from this folder's sources. Each test runs in a process of its own.
# LABEL "threads" puts them into the thread sanitizer's run.
#
#   orbitune_tests(sound USES sound LABEL threads)
function(orbitune_tests name)
    cmake_parse_arguments(TESTS "" "LABEL" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${name}_tests PRIVATE ${TESTS_USES} test_main)
    target_compile_definitions(${name}_tests PRIVATE ORBITUNE_RES_DIR="${ORBITUNE_RES_DIR}"
                                                     ORBITUNE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    if(TESTS_LABEL)
        add_dependencies(${TESTS_LABEL}_tests ${name}_tests)
    else()
        set(TESTS_LABEL plain)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 LABELS ${TESTS_LABEL})
endfunction()
