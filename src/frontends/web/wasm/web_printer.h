// The page's printer: a job's stream becomes sheets of text handed to the browser's print dialog.
#pragma once

#include <string>

#include "platform/printer.h"

namespace platform::web {

class WebPrinter : public Printer {
 public:
  void BeginJob() override { job_.clear(); }
  void Send(std::string_view bytes) override { job_ += bytes; }
  bool EndJob() override;

 private:
  std::string job_;
};

}  // namespace platform::web
