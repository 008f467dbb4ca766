# The layers every edition builds, lowest first: the system, the manuscript paper's layout, and
# the front ends' parts that the window program and the web edition share (docs/architecture.md
# draws the house). Each edition's project adds its own front ends above them.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
dondon_layer(sjis sjis)
dondon_layer(document document)
dondon_layer(platform platform USES sjis)
dondon_layer(screen screen USES platform sjis)
dondon_layer(program program USES document platform screen)
dondon_layer(analysis analysis USES program document screen sjis)
dondon_layer(files files USES program document platform screen sjis)
dondon_layer(editor editor USES program document platform screen sjis)
dondon_layer(whole_text whole_text USES editor files analysis program document platform screen sjis)
dondon_layer(commands commands USES editor files analysis program document platform screen sjis)
dondon_layer(shell shell USES commands whole_text editor files program document platform screen sjis)
# Manuscript paper: the layout with its text and SVG drawings, pure, for the manuscript program,
# the web edition and the class report.
dondon_layer(genko genko USES document sjis)

# The front ends, which implement the ports: the host's disk, clock and signals; the framing of
# the screen in a window; the web page's key names and the files it brings in, which any
# compiler builds so that the native tests reach them; the end of a run, one for them all.
dondon_layer(host frontends/host USES platform sjis)
# What --version of every program says: the version of the project that builds it.
target_compile_definitions(dondon_host PRIVATE DONDON_VERSION="${PROJECT_VERSION}")
dondon_layer(window frontends/window USES platform screen sjis)
dondon_layer(web frontends/web USES analysis files platform sjis)
dondon_layer(run_end frontends/run_end USES shell host window files program platform screen sjis)

# ZIP files read over bytes in memory, for the class report and the teacher's page alike; the
# inflate of their entries is handed in by each edition.
dondon_layer(archive archive USES sjis)

# The class report: the native dondon-report and the teacher's page run it. It reads composition
# files, looks at them with the analyses' own counts and shows them on manuscript paper as the
# manuscript layer draws it.
dondon_layer(report report USES analysis files genko host archive document sjis)
