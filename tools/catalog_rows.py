"""All catalog rows, gathered from the per-category row modules."""

from rows_marine import ROWS as MARINE_ROWS
from rows_milk_binder import ROWS as MILK_BINDER_ROWS
from rows_cereal_birdfood import ROWS as CEREAL_BIRDFOOD_ROWS
from rows_plant import ROWS as PLANT_ROWS
from rows_flavour import ROWS as FLAVOUR_ROWS
from rows_liquid import ROWS as LIQUID_ROWS
from rows_additive import ROWS as ADDITIVE_ROWS
from rows_hookbait import ROWS as HOOKBAIT_ROWS

ROWS = (MARINE_ROWS + MILK_BINDER_ROWS + CEREAL_BIRDFOOD_ROWS + PLANT_ROWS
        + FLAVOUR_ROWS + LIQUID_ROWS + ADDITIVE_ROWS + HOOKBAIT_ROWS)
