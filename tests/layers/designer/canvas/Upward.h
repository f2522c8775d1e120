#pragma once
#include "model/Model.h"
#include "services/Prompter.h"
#include "shell/MainWindow.h"
#include "canvas/Same.h"
#include "Same.h"
#include "views/PrintView.h"
