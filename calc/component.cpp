// The entry point by which LibreOffice loads the add-in's library: the factory of its
// one implementation, which the extension's .components file names.

#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

#include "functions.h"

namespace {

using namespace baht::calc;

uno::Reference<uno::XInterface> SAL_CALL
create(const uno::Reference<uno::XComponentContext>& context) {
  return static_cast<cppu::OWeakObject*>(new Functions(context));
}

rtl::OUString SAL_CALL implementation() {
  return rtl::OUString::createFromAscii(implementation_name);
}

uno::Sequence<rtl::OUString> SAL_CALL services() {
  return supported_service_names();
}

const cppu::ImplementationEntry implementations[] = {
    {create, implementation, services, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void* SAL_CALL component_getFactory(const char* implementation_name,
                                                                    void* service_manager,
                                                                    void* registry_key) {
  return cppu::component_getFactoryHelper(implementation_name, service_manager, registry_key,
                                          implementations);
}
