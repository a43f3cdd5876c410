set(ORBITUNE_RES_DIR ${CMAKE_BINARY_DIR}/res CACHE PATH "Where the assets are baked")

# The programs look for "res" beside their "bin", also in a build that shares another's assets.
if(NOT ORBITUNE_RES_DIR STREQUAL "${CMAKE_BINARY_DIR}/res")
    file(CREATE_LINK ${ORBITUNE_RES_DIR} ${CMAKE_BINARY_DIR}/res SYMBOLIC)
endif()

# The bake knows what is up to date, so it simply runs with every build.
find_program(PYTHON python3 REQUIRED)
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E env ORBITUNE_SYNTH=$<TARGET_FILE:orbitune-synth>
            ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake/bake.py --out ${ORBITUNE_RES_DIR}
    DEPENDS orbitune-synth
    COMMENT "Baking assets")
