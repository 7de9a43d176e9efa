# Every system library the engine uses, gathered into one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(LUMEN_PKGS REQUIRED IMPORTED_TARGET
  sdl2 openal vorbisfile vorbis freetype2 pugixml zlib libpng luajit libpcre2-8 libvlc)
find_library(MBEDTLS_LIB mbedtls REQUIRED)
find_library(MBEDX509_LIB mbedx509 REQUIRED)
find_library(MBEDCRYPTO_LIB mbedcrypto REQUIRED)

add_library(lumen_deps INTERFACE)
target_link_libraries(lumen_deps INTERFACE
  PkgConfig::LUMEN_PKGS OpenGL::GL ${MBEDTLS_LIB} ${MBEDX509_LIB} ${MBEDCRYPTO_LIB}
  Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(lumen_deps SYSTEM INTERFACE /usr/include/stb)
target_compile_definitions(lumen_deps INTERFACE PCRE2_CODE_UNIT_WIDTH=8)
