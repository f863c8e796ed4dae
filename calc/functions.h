#pragma once

// The add-in Calc creates: the spreadsheet functions (XFunctions) and what Calc asks
// of an add-in to list them (XAddIn, with XLocalizable), and its names.

#include <atomic>
#include <mutex>

#include <baht/calc/XFunctions.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XServiceName.hpp>
#include <com/sun/star/sheet/XAddIn.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase4.hxx>

#include "cell_readings.h"

namespace baht::calc {

// Documents store each formula by the service's name and the method's, so the service
// keeps its name for ever.
inline constexpr char service_name[] = "baht.calc.Functions";
inline constexpr char implementation_name[] = "baht.calc.FunctionsImpl";
// The service by which Calc finds its add-ins.
inline constexpr char addin_service_name[] = "com.sun.star.sheet.AddIn";

namespace uno = ::com::sun::star::uno;
namespace lang = ::com::sun::star::lang;
namespace sheet = ::com::sun::star::sheet;
using Cells = uno::Sequence<uno::Sequence<uno::Any>>;

// The service and the add-in service.
[[nodiscard]] uno::Sequence<rtl::OUString> supported_service_names();

class Functions final : public cppu::WeakImplHelper4<::baht::calc::XFunctions, sheet::XAddIn,
                                                     lang::XServiceName, lang::XServiceInfo> {
 public:
  explicit Functions(const uno::Reference<uno::XComponentContext>& context);

  // XFunctions
  uno::Any SAL_CALL bahtWords(const uno::Any& amount, const uno::Any& style) override;
  uno::Any SAL_CALL bahtValue(const uno::Any& words) override;
  uno::Any SAL_CALL bahtCheck(const uno::Any& figures, const uno::Any& words) override;
  uno::Any SAL_CALL bahtReason(const uno::Any& value, const uno::Any& reading) override;

  // XAddIn
  rtl::OUString SAL_CALL getProgrammaticFuntionName(const rtl::OUString& display) override;
  rtl::OUString SAL_CALL getDisplayFunctionName(const rtl::OUString& programmatic) override;
  rtl::OUString SAL_CALL getFunctionDescription(const rtl::OUString& programmatic) override;
  rtl::OUString SAL_CALL getDisplayArgumentName(const rtl::OUString& programmatic,
                                                sal_Int32 argument) override;
  rtl::OUString SAL_CALL getArgumentDescription(const rtl::OUString& programmatic,
                                                sal_Int32 argument) override;
  rtl::OUString SAL_CALL getProgrammaticCategoryName(const rtl::OUString& programmatic) override;
  rtl::OUString SAL_CALL getDisplayCategoryName(const rtl::OUString& programmatic) override;

  // XLocalizable: Calc sets the language of its interface.
  void SAL_CALL setLocale(const lang::Locale& locale) override;
  lang::Locale SAL_CALL getLocale() override;

  // XServiceName, XServiceInfo
  rtl::OUString SAL_CALL getServiceName() override;
  rtl::OUString SAL_CALL getImplementationName() override;
  sal_Bool SAL_CALL supportsService(const rtl::OUString& name) override;
  uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

 private:
  // The Function Wizard's language, which Calc sets; the reasons' language, that of
  // the interface. Calc sets the locale to the interface's, then to en-US to learn
  // the functions' English names, and leaves it so.
  std::mutex locale_mutex_;
  lang::Locale locale_;
  std::atomic<Language> language_{Language::english};
  const Language interface_language_;
};

}  // namespace baht::calc
