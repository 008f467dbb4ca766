# The parts of the web edition that any compiler builds, so that the native tests reach them;
# the rest (src/frontends/web/wasm/, apps/dondon-web/) is built with Emscripten by
# tools/build-web.sh.
dondon_layer(web frontends/web USES files platform sjis)
target_link_libraries(dondon_core INTERFACE dondon_web)
