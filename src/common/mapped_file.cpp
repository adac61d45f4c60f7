#include "common/mapped_file.h"

namespace judgelog {
namespace {

class 内存映射 final : public 映射视图 {
 public:
  explicit 内存映射(std::string 字节) : 字节_(std::move(字节)) {}
  std::string_view 字节() const override { return 字节_; }

 private:
  std::string 字节_;
};

}  // namespace

std::shared_ptr<const 映射视图> 内存视图(std::string 字节) { return std::make_shared<内存映射>(std::move(字节)); }

}  // namespace judgelog
