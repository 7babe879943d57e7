# The browser's build, included from the top CMakeLists.txt under emscripten's toolchain.
set(OVIX_HOST_DATA "" CACHE PATH "The data directory made by a desktop build")
set(OVIX_HOST_GLYPHS "" CACHE PATH "The fonts' glyph files baked by a desktop build's fontbake")
set(OVIX_HOST_WEBDATA "" CACHE PATH "The browser's own smaller encodes made by a desktop build (assetgen --web)")
if(NOT IS_DIRECTORY "${OVIX_HOST_DATA}" OR NOT IS_DIRECTORY "${OVIX_HOST_GLYPHS}/fonts")
  message(FATAL_ERROR "OVIX_HOST_DATA and OVIX_HOST_GLYPHS must name what a desktop build made (see scripts/web)")
endif()

include(src/Sources.cmake)

# The platform layer over the browser's back end, a target of its own; its objects go into the link as the
# game's do, so the WebAssembly is the same as when they were one list.
add_library(ovix_platform OBJECT ${OVIX_PLATFORM_BROWSER_SOURCES})
target_include_directories(ovix_platform PRIVATE src)
target_include_directories(ovix_platform SYSTEM PRIVATE /usr/include/stb)

add_executable(ovix ${OVIX_MAIN_SOURCE} ${OVIX_APP_SOURCES} ${OVIX_GAME_SOURCES})
target_link_libraries(ovix PRIVATE ovix_platform)
set(OVIX_WEB_STAGE ${CMAKE_BINARY_DIR}/stage)
target_include_directories(ovix PRIVATE src)
# The browser has one data folder, packed with the page; nothing is installed beside an executable.
target_compile_definitions(ovix PRIVATE OVIX_VERSION="${PROJECT_VERSION}" OVIX_INSTALLED_DATA="data/"
  OVIX_INSTALLED_LOCALE="data/locale/")
set_target_properties(ovix PROPERTIES SUFFIX ".js")
target_link_options(ovix PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']" -sMINIFY_HTML=0
  -lopenal -lidbfs.js
  "SHELL:--preload-file ${OVIX_WEB_STAGE}/first@/data")

# The game waits for the browser deep inside its calls (a frame's turn, the rest of the data, a save reaching
# IndexedDB), so the link rewrites every function that may be on the stack while it waits (Asyncify). The
# rewritten code is larger, slower, and compiled by the browser on the page's thread the first time it runs:
# most of the start's compiling. The rewrite cannot follow a call through a pointer, so it also takes in
# every function that makes one, and all their callers. The functions named here make such calls only into
# code of their own, and never wait: they are left as they are. web/check_waits.py checks that none of them
# can reach a wait through its direct calls (it runs in scripts/test).
set(OVIX_WEB_NEVER_WAITS
  # operator new calls a new-handler through a pointer; the game sets none.
  "operator*new*"
  # The C library's files and formatted text: its pointers lead to its own stream functions.
  fread fwrite fflush fclose fseek __fseeko __fseeko_unlocked ftell __ftello __ftello_unlocked close_file
  __toread __uflow __fwritex puts do_getc __shgetc
  strtod strtox scanexp __floatscan sscanf vsscanf
  printf_core fmt_fp pop_arg pad out __vfprintf_internal vsnprintf snprintf fiprintf iprintf vfiprintf
  # stb_image and stb_vorbis: their pointers lead to their own readers.
  "stbi*" "*(stbi__*)*" "stb_vorbis*" "*(stb_vorbis*)*"
  # The C++ library's streams and locales: their pointers lead to its own buffers and facets.
  "std::__2::basic_ios<*>*" "std::__2::ios_base::*" "std::__2::locale::*"
  "std::__2::basic_streambuf<*>*" "std::__2::basic_filebuf<*>*" "std::__2::basic_stringbuf<*>*"
  "std::__2::basic_istream<*>*" "std::__2::basic_ostream<*>*" "std::__2::basic_istringstream<*>*"
  "std::__2::basic_ifstream<*>*"
  "std::__2::istreambuf_iterator<*>*" "std::__2::ostreambuf_iterator<*>*"
  "std::__2::ctype<*>*" "std::__2::codecvt<*>*" "std::__2::collate<*>*" "std::__2::messages<*>*"
  "std::__2::numpunct<*>*" "std::__2::moneypunct<*>*"
  "std::__2::num_get<*>*" "std::__2::num_put<*>*" "std::__2::__num_get<*>*" "std::__2::__num_put<*>*"
  "std::__2::money_get<*>*" "std::__2::money_put<*>*" "std::__2::__money_put<*>*"
  "std::__2::time_get<*>*" "std::__2::time_put<*>*" "std::__2::__time_get_c_storage<*>*"
  "*std::__2::getline<*>*" "*std::__2::__pad_and_output<*>*" "*std::__2::__scan_keyword<*>*"
  "*std::__2::use_facet<*>*"
  # The game's own index of the data still on its way: it reads a file through a stream.
  "awaitedFile(*)")
list(JOIN OVIX_WEB_NEVER_WAITS "\n" OVIX_WEB_NEVER_WAITS_TEXT)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/never-waits.txt CONTENT "${OVIX_WEB_NEVER_WAITS_TEXT}\n")
target_link_options(ovix PRIVATE "-sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/never-waits.txt")
set_property(TARGET ovix APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/never-waits.txt)

# The data comes in two packages (web/split_data.py says which file goes where): ovix.data, made by the
# link above, holds what the splash and the title menu need and is loaded before the game starts;
# ovix-rest.data (with its file list ovix-rest.json) is fetched by the page behind the title.
find_program(OVIX_FILE_PACKAGER NAMES file_packager.py file_packager
  HINTS "${EMSCRIPTEN_ROOT_PATH}/tools" /usr/share/emscripten/tools REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(OVIX_WEB_STAGE_STAMP ${OVIX_WEB_STAGE}/.split)
file(GLOB_RECURSE OVIX_WEB_INPUTS CONFIGURE_DEPENDS ${OVIX_HOST_DATA}/* ${OVIX_HOST_GLYPHS}/fonts/*)
if(OVIX_HOST_WEBDATA)
  file(GLOB_RECURSE OVIX_WEB_COPIES CONFIGURE_DEPENDS ${OVIX_HOST_WEBDATA}/*)
endif()
# Each language's own files make two more packages: ovix-start-CODE.data (its title picture), which the page
# fetches before the game starts when it expects that language, and ovix-lang-CODE.data (its other pictures
# and speech), fetched with the rest. OVIX_WEB_LANGUAGES, the codes, goes into the page.
file(GLOB OVIX_WEB_LANGUAGE_DIRS LIST_DIRECTORIES true ${OVIX_HOST_DATA}/lang/*)
set(OVIX_WEB_LANGUAGES "")
set(OVIX_WEB_LANGUAGE_OUTPUTS "")
set(OVIX_WEB_LANGUAGE_COMMANDS "")
foreach(dir ${OVIX_WEB_LANGUAGE_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(code ${dir} NAME)
    list(APPEND OVIX_WEB_LANGUAGES ${code})
    foreach(kind start lang)
      list(APPEND OVIX_WEB_LANGUAGE_OUTPUTS ${CMAKE_BINARY_DIR}/ovix-${kind}-${code}.data
                                            ${CMAKE_BINARY_DIR}/ovix-${kind}-${code}.json)
      list(APPEND OVIX_WEB_LANGUAGE_COMMANDS
        COMMAND ${Python3_EXECUTABLE} ${OVIX_FILE_PACKAGER} ${CMAKE_BINARY_DIR}/ovix-${kind}-${code}.data
                --preload ${OVIX_WEB_STAGE}/${kind}-${code}@/data --separate-metadata
                --js-output=${OVIX_WEB_STAGE}/${kind}-${code}-loader.js
        COMMAND ${CMAKE_COMMAND} -E copy ${OVIX_WEB_STAGE}/${kind}-${code}-loader.js.metadata
                ${CMAKE_BINARY_DIR}/ovix-${kind}-${code}.json)
    endforeach()
  endif()
endforeach()
list(JOIN OVIX_WEB_LANGUAGES " " OVIX_WEB_LANGUAGES)
add_custom_command(OUTPUT ${OVIX_WEB_STAGE_STAMP} ${CMAKE_BINARY_DIR}/ovix-rest.data ${CMAKE_BINARY_DIR}/ovix-rest.json
                          ${OVIX_WEB_LANGUAGE_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/split_data.py "${OVIX_HOST_DATA}" "${OVIX_HOST_GLYPHS}"
          "${OVIX_HOST_WEBDATA}" ${OVIX_WEB_STAGE}
  COMMAND ${Python3_EXECUTABLE} ${OVIX_FILE_PACKAGER} ${CMAKE_BINARY_DIR}/ovix-rest.data
          --preload ${OVIX_WEB_STAGE}/rest@/data --separate-metadata --js-output=${OVIX_WEB_STAGE}/rest-loader.js
  COMMAND ${CMAKE_COMMAND} -E copy ${OVIX_WEB_STAGE}/rest-loader.js.metadata ${CMAKE_BINARY_DIR}/ovix-rest.json
  ${OVIX_WEB_LANGUAGE_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${OVIX_WEB_STAGE_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/split_data.py ${OVIX_WEB_INPUTS} ${OVIX_WEB_COPIES}
  COMMENT "Splitting the data into the first package and the rest"
  VERBATIM)
add_custom_target(webpackages DEPENDS ${OVIX_WEB_STAGE_STAMP})
add_dependencies(ovix webpackages)
set_target_properties(ovix PROPERTIES LINK_DEPENDS ${OVIX_WEB_STAGE_STAMP})

# The static folder: the page and its web app manifest beside the game's script, WebAssembly and data
# (scripts/web adds the icons and the service worker). The page learns the languages with a title of their own.
# The page's own texts are translated from po/ (web/page_texts.py puts them into the page).
# The page is made outside the stage, which the data's split makes anew.
set(OVIX_PAGE_TEMPLATE ${CMAKE_BINARY_DIR}/page/index.html)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${OVIX_PAGE_TEMPLATE} @ONLY)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS OVIX_PAGE_LANGUAGES REGEX "^[a-zA-Z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(OVIX_PAGE_CATALOGS "")
foreach(language ${OVIX_PAGE_LANGUAGES})
  list(APPEND OVIX_PAGE_CATALOGS ${CMAKE_SOURCE_DIR}/po/${language}.po)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/page_texts.py ${OVIX_PAGE_TEMPLATE}
          ${CMAKE_SOURCE_DIR}/po ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/page_texts.py ${OVIX_PAGE_TEMPLATE} ${OVIX_PAGE_CATALOGS}
  COMMENT "Translating the page's own texts"
  VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ovix.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/ovix.webmanifest ${CMAKE_BINARY_DIR}/ovix.webmanifest
  DEPENDS ${CMAKE_SOURCE_DIR}/web/ovix.webmanifest)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/ovix.webmanifest ${CMAKE_BINARY_DIR}/index.html)
