# The sources of the game and of its platform layer, for both builds: the desktop's (CMakeLists.txt) and the
# browser's (web/Web.cmake) take the same lists and differ only in their back end.

# What every back end shares: the drawing (frame record, planner, presenter, GL device), sprites, fonts,
# input, audio, clock, files, replays.
file(GLOB OVIX_PLATFORM_SHARED_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/platform/*.cpp)
# The desktop's own pieces that need no SDL, so they sit beside the shared ones: libvorbisfile, libpng and
# libjpeg, FreeType, gettext, POSIX files, the decoding thread and the frame pacer. The browser has its own
# of each in platform/web/.
set(OVIX_PLATFORM_NATIVE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/platform/AudioStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/FilesPosix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/FontRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/FramePacer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/ImageLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/ProcessPosix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/SpriteDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/Translate.cpp)
list(REMOVE_ITEM OVIX_PLATFORM_SHARED_SOURCES ${OVIX_PLATFORM_NATIVE_SOURCES})
# The back ends: the desktop's window, events and pads through SDL; the browser's through emscripten.
file(GLOB OVIX_PLATFORM_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/platform/sdl/*.cpp)
file(GLOB OVIX_PLATFORM_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/platform/web/*.cpp)
set(OVIX_PLATFORM_DESKTOP_SOURCES ${OVIX_PLATFORM_SHARED_SOURCES} ${OVIX_PLATFORM_NATIVE_SOURCES}
  ${OVIX_PLATFORM_SDL_SOURCES})
set(OVIX_PLATFORM_BROWSER_SOURCES ${OVIX_PLATFORM_SHARED_SOURCES} ${OVIX_PLATFORM_WEB_SOURCES})

# The game, by subsystem: everything but main.
file(GLOB OVIX_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/core/*.cpp ${CMAKE_CURRENT_LIST_DIR}/flight/*.cpp ${CMAKE_CURRENT_LIST_DIR}/base/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/*.cpp ${CMAKE_CURRENT_LIST_DIR}/supply/*.cpp ${CMAKE_CURRENT_LIST_DIR}/audio/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/*.cpp)
# The program's shell above the game (start-up, the frame and the loop, the command line), and its main.
set(OVIX_MAIN_SOURCE ${CMAKE_CURRENT_LIST_DIR}/app/main.cpp)
file(GLOB OVIX_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/app/*.cpp)
list(REMOVE_ITEM OVIX_APP_SOURCES ${OVIX_MAIN_SOURCE})
