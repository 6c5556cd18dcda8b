#pragma once

struct Recipe;

/** The dry lines' total against the 1000 g basis the analysis rescales the recipe to. */
struct DryLineTotal
{
    double grams = 0.0;
    /** Positive, finite and more than 0.5 g away from 1000 g: the analysis normalises, worth a note. */
    bool deviatesFromKilogram = false;
    /** Far enough from 1000 g to be most likely a typing slip the user must see. */
    bool farFromKilogram = false;
    /**
     * `grams` − 1000 to the tenth of a gram the editor shows, below zero under a
     * kilogram; 0 for an empty mix. Not 0: the figure reads other than 1,000 g.
     */
    double offKilogram_g = 0.0;
};

/** The total of `recipe`'s dry lines and how far it lies from the 1000 g basis. */
DryLineTotal dryLineTotalOf(const Recipe &recipe);
