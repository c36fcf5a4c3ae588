#pragma once

#include "app/StatSet.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "sim/SimStation.h"

#include <QCoreApplication>

#include <memory>

// The main window and its countdown window on the data folder set now (XDG_DATA_HOME), shown offscreen
// on the simulated station, for as long as the object lives.
struct BenchWindow {
    BenchWindow() {
        sim::Bus::instance().reset();
        form = std::make_unique<TForm1>(services);
        Form1 = form.get();
        countdown = std::make_unique<TForm2>();
        Form2 = countdown.get();
        form->show();
        QCoreApplication::processEvents();
        // Started up: the program opens its database once the first frame is on the screen.
        form->openStorage();
    }
    ~BenchWindow() {
        Form2 = nullptr;
        countdown.reset();
        Form1 = nullptr;
        form.reset();
    }
    BenchWindow(const BenchWindow &) = delete;
    BenchWindow &operator=(const BenchWindow &) = delete;

    // Until the window has painted `page`.
    static void paint(QWidget *page) {
        page->repaint();
        QCoreApplication::processEvents();
    }

    Services services;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> countdown;
};
