object A: T
  Columns = <
    item
    end>
end
