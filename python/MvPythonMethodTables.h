#pragma once
// The method tables that make up the C side of the MvStudio module, one per
// area, each ending with an empty entry. The module adds them in this order.

#include "runtime/core/MvNamespace.h"

typedef struct PyMethodDef PyMethodDef;

MV_NAMESPACE_BEGIN

PyMethodDef* MvPythonStudioMethods();
PyMethodDef* MvPythonFaceGraphQueryMethods();
PyMethodDef* MvPythonAnimationQueryMethods();
PyMethodDef* MvPythonSelectionQueryMethods();
PyMethodDef* MvPythonDictionaryMethods();
PyMethodDef* MvPythonRenderAssetQueryMethods();
PyMethodDef* MvPythonPromptMethods();
PyMethodDef* MvPythonAppInfoMethods();
PyMethodDef* MvPythonMainWindowMethods();
PyMethodDef* MvPythonStyledControlMethods();
PyMethodDef* MvPythonScriptMenuMethods();

MV_NAMESPACE_END
