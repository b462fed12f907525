# The browser build: the libraries come from ORCHARDINE_WEB_PREFIX (built by scripts/build-web.sh),
# the page's shell and glue from this folder.
set(ORCHARDINE_WEB_PREFIX "" CACHE PATH "Libraries built for the browser")
set(ORCHARDINE_WEB_FONTS "" CACHE PATH "Fonts packed into the page")
if(NOT ORCHARDINE_WEB_PREFIX)
  message(FATAL_ERROR "The browser build is made by scripts/build-web.sh")
endif()
set(P ${ORCHARDINE_WEB_PREFIX})

# C++ exceptions carry the data errors; without them a thrown error would abort the page.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_link_options(-fexceptions)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${P}/include ${P}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${P}/lib/libSDL2_mixer.a ${P}/lib/libSDL2_ttf.a ${P}/lib/libSDL2_image.a
  ${P}/lib/libSDL2.a ${P}/lib/libvorbisfile.a ${P}/lib/libvorbis.a ${P}/lib/libogg.a ${P}/lib/libharfbuzz.a
  ${P}/lib/libfreetype.a ${P}/lib/libz.a)
target_include_directories(PkgConfig::SDL2 INTERFACE ${P}/include/freetype2)
add_library(PkgConfig::THAI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::THAI INTERFACE ${P}/lib/libthai.a ${P}/lib/libdatrie.a)
# The browser has no fontconfig and no notification daemon.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(PkgConfig::LIBNOTIFY INTERFACE IMPORTED)
find_package(box2d REQUIRED PATHS ${P} NO_DEFAULT_PATH)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_link_libraries(SQLite::SQLite3 INTERFACE ${P}/lib/libsqlite3.a)
set(nlohmann_json_DIR ${P}/share/cmake/nlohmann_json)
set(CLI11_DIR ${P}/share/cmake/CLI11)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Engine sources that speak to desktop services; the web files replace them.
set(ORCHARDINE_WEB_EXCLUDE "engine/(i18n/Fontconfig|services/LibnotifyNotifier|services/XdgUrlOpener)\\.cpp$")

function(orchardine_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  set(pre ${CMAKE_SOURCE_DIR}/web/page.js)
  target_link_options(${target} PRIVATE
    # The frame loop hands the thread back to the browser between frames (see WindowRunner).
    "SHELL:-s ASYNCIFY=1"
    # Library code that never waits for the browser is left as it is: smaller and faster.
    "SHELL:-s ASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/web/asyncify-remove.json" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=134217728"
    # SDL's sound code calls these JavaScript helpers, which nothing else pulls in.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
    "SHELL:-s MINIFY_HTML=0" "SHELL:--profiling-funcs" "SHELL:-s EXIT_RUNTIME=0" "SHELL:-s FORCE_FILESYSTEM=1" -lidbfs.js
    "SHELL:-s EXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV]"
    "SHELL:-s EXPORTED_FUNCTIONS=[_main,_orchardine_page_hidden]"
    
    "SHELL:--shell-file ${shell}" "SHELL:--pre-js ${pre}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file *.md"
    "SHELL:--preload-file ${ORCHARDINE_WEB_FONTS}@/usr/share/fonts/web"
    "SHELL:--preload-file /usr/share/libthai/thbrk.tri@/usr/share/libthai/thbrk.tri")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${pre}
               ${CMAKE_SOURCE_DIR}/web/asyncify-remove.json ${CMAKE_SOURCE_DIR}/web/library-funcs.json)
endfunction()
