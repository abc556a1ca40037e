# Layering kept by the build. Every folder of the game is a library that sees only the folders it
# may use: its include path is a tree of its own that holds links to those folders alone, so a
# header of any other folder is not found and a wrong include does not compile.
#
#   zorv_folder_library(world USES platform common battle party LINKS zorv_battle zorv_party)
#
# builds every .cpp of the folder (none yet: a header-only library) into zorv_<folder>.
function(zorv_include_tree target)
  set(tree ${CMAKE_BINARY_DIR}/include_trees/${target})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endforeach()
  set(zorv_include_tree_dir ${tree} PARENT_SCOPE)
endfunction()

function(zorv_folder_library folder)
  cmake_parse_arguments(arg "" "" "USES;LINKS;SOURCES" ${ARGN})
  set(target zorv_${folder})
  if(arg_SOURCES)
    set(sources ${arg_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  zorv_include_tree(${target} ${arg_USES} ${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${zorv_include_tree_dir})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINKS})
  endif()
endfunction()
