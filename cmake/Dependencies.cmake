find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(spng REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

# Beast and Asio, header-only: the server's HTTP and WebSocket, and the game's WebSocket.
find_package(Boost 1.74 REQUIRED)
add_library(beast INTERFACE)
target_link_libraries(beast INTERFACE Boost::headers Threads::Threads)
target_compile_definitions(beast INTERFACE BOOST_BEAST_USE_STD_STRING_VIEW BOOST_ASIO_NO_DEPRECATED)
# Asio hands work between threads under its own locks and adds fences, which the thread sanitizer does not model and
# GCC warns of. The locks are what the sanitizer checks.
if(ORBITUNE_SANITIZE MATCHES "thread")
    target_compile_options(beast INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

# Optional: the entry points for a Java side are built where there is a JDK.
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
