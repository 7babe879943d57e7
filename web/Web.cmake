# The browser's build, included from the top CMakeLists.txt under emscripten's toolchain.
set(OVIX_HOST_DATA "" CACHE PATH "The data directory made by a desktop build")
set(OVIX_HOST_GLYPHS "" CACHE PATH "The fonts' glyph files baked by a desktop build's fontbake")
if(NOT IS_DIRECTORY "${OVIX_HOST_DATA}" OR NOT IS_DIRECTORY "${OVIX_HOST_GLYPHS}/fonts")
  message(FATAL_ERROR "OVIX_HOST_DATA and OVIX_HOST_GLYPHS must name what a desktop build made (see scripts/web)")
endif()

# What both back ends share, and the browser's own back end (the desktop's is in src/platform/sdl).
file(GLOB OVIX_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
file(GLOB OVIX_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
file(GLOB OVIX_GAME_SOURCES CONFIGURE_DEPENDS
  src/core/*.cpp src/flight/*.cpp src/base/*.cpp src/world/*.cpp
  src/supply/*.cpp src/audio/*.cpp src/ui/*.cpp)

add_executable(ovix src/main.cpp ${OVIX_PLATFORM_SOURCES} ${OVIX_WEB_SOURCES} ${OVIX_GAME_SOURCES})
target_include_directories(ovix PRIVATE src)
# The browser has one data folder, packed with the page; nothing is installed beside an executable.
target_compile_definitions(ovix PRIVATE OVIX_VERSION="${PROJECT_VERSION}" OVIX_INSTALLED_DATA="data/")
target_include_directories(ovix SYSTEM PRIVATE /usr/include/stb)
set_target_properties(ovix PROPERTIES SUFFIX ".js")
target_link_options(ovix PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']" -sMINIFY_HTML=0
  -lopenal -lidbfs.js
  "SHELL:--preload-file ${OVIX_HOST_DATA}@/data" "SHELL:--preload-file ${OVIX_HOST_GLYPHS}/fonts@/data/fonts"
  "SHELL:--exclude-file *.ttf" "SHELL:--exclude-file *.generated")

# The static folder: the page beside the game's script, WebAssembly and data.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
