// PdfOfSheets by the PDF module, loaded on first use.
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "frontends/host/printer/pdf_sheets.h"

namespace platform {
namespace {

constexpr const char* kModuleName = "dondon-pdf.so";

// Beside the program is where the build puts the module; DONDON_PDF_MODULE_FROM_PROGRAM is
// where the installation does, relative to the program's directory.
DrawPdf LoadDrawPdf() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path directory = program.parent_path();
  std::string reasons;
  for (const std::filesystem::path& module :
       {directory / kModuleName, directory / DONDON_PDF_MODULE_FROM_PROGRAM}) {
    if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (void* entry = dlsym(handle, kDrawPdfEntry)) return reinterpret_cast<DrawPdf>(entry);
      reasons += std::string("\n  ") + dlerror();
      dlclose(handle);
    } else {
      reasons += std::string("\n  ") + dlerror();
    }
  }
  std::cerr << "dondon: the PDF module cannot be loaded, nothing can be printed:" << reasons
            << '\n';
  return nullptr;
}

}  // namespace

std::string PdfOfSheets(const std::vector<PrintedSheet>& sheets) {
  static const DrawPdf draw = LoadDrawPdf();
  std::string pdf;
  if (draw != nullptr) draw(sheets, pdf);
  return pdf;
}

}  // namespace platform
